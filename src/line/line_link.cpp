/*
 * Constructs the link; its transport, declared last, starts with ports and upload ready.
 */
#include "line/line_link.h"

namespace lm::line
{

LineLink::LineLink(LinePorts ports) : ports_(std::move(ports)), transport_(*this) {}

} // namespace lm::line
