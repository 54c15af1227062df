// A flow on the mechanisms only.
void save(Rec& base, Rec& edited)
{
    Writes_InTransactionQuiet([&] { edited = JobRow_Save(base, edited); });
}
