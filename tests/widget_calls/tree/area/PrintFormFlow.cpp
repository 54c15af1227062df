namespace lm::area
{
void PrintFormFlow_Run()
{
    print::usePrinterTarget();
}
} // namespace lm::area
