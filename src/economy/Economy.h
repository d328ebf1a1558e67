#pragma once

namespace julienne {

/// Makes the economy's asset classes known to the running engine and plugs its remote tables into the remote
/// configuration. Once per run, before the first settings asset of the economy is read.
void RegisterEconomy();
/// Whether this run has registered the economy's record types, so that the shop's records can be read.
bool IsEconomyRegistered();

}  // namespace julienne
