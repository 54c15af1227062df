/*
 * Shares ownership of the database; port and preview are plain pointers.
 */
#pragma once
namespace lm::area
{
struct ShownParts {
    std::shared_ptr<dao::Database> link;
    comm::SerialPort* port = nullptr;
    printer::PrintDevice* preview = nullptr;
    ThingState& state = storeState();
};
} // namespace lm::area
