// A save whose function name another file's save has too.
void save(Rec& opened, Rec& edited)
{
    Writes_InTransactionQuiet([&] { edited = JobRow_Save(Row_AsShown(opened, {}), edited); });
}
