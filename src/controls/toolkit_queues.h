#pragma once
// The printer layer's queue hooks filled with the toolkit's print support (QPrinterInfo, QPrinter).

namespace lm
{

// Fills printer::toolkitQueues(); the program does it when it starts.
void ToolkitQueues_Install();

} // namespace lm
