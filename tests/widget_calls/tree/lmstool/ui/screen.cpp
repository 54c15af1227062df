namespace lm
{
void Screen::unloadNow()
{
    AllDB_Close();
}
} // namespace lm
