/*
 * Compiles the snapshot's JSON reader and writer, which the header's `extern template` lines keep
 * other units from instantiating.
 */
#include "session/snapshot_records.h"

namespace orvanta {

template void json::read(const json::Value&, TotalPlayerDataJson&);
template void json::write(std::string&, const TotalPlayerDataJson&);

} // namespace orvanta
