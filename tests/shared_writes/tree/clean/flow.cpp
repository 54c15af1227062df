// A flow on the mechanisms only.
void save(Rec& opened, Rec& edited)
{
    Writes_InTransactionQuiet([&] { edited = JobRow_Save(Row_AsShown(opened, {}), edited); });
}
