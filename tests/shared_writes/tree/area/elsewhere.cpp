// A record read in one function and written whole in another: what was read may be long out of date.
void opened(IndexRec& idx, int& m)
{
    Index_Access(ModeRead, idx, m);
}

void stored(IndexRec& idx, int& m)
{
    Index_Access(ModeWrite, idx, m);
}
