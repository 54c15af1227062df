#pragma once
// A header of a widget that no longer calls anything.
namespace lm::area
{
class Closed;
}
