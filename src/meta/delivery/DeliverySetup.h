#pragma once

namespace julienne {

/// Registers the delivery's asset types and the receiver of the remote unlock road.
void InstallDelivery();

}  // namespace julienne
