#pragma once

namespace julienne {

/// Makes the economy's asset classes known to the running engine and plugs its remote tables into the remote
/// configuration. Once per run, before the first settings asset of the economy is read.
void RegisterEconomy();

}  // namespace julienne
