/*
 * Closes the databases first, then reports it with a message.
 */
namespace lm::area
{
void Flow_Run()
{
    AllDB_Close();
    Msg_Exclamation(QStringLiteral("済"), QStringLiteral("title"));
}
} // namespace lm::area
