// A record read in one function and written whole in another: what was read may be long out of date.
void opened(IndexRec& idx, int& m)
{
    Index_Access(ModeRead, idx, m);
}

void stored(IndexRec& idx, int& m)
{
    Index_Access(ModeWrite, idx, m);
}

// A record read, then a question to the clerk (no transaction is held across one), then written whole.
void asked(SagyoRec& rec, int& m)
{
    Sagyo_Access(ModeRead, rec, m);
    AllDB_Close();
    if (Msg_Question(text, title) != AnsYes)
        return;
    rec.区分[0] = QStringLiteral("A");
    Sagyo_Access(ModeWrite, rec, m);
}

// A record read before the write's transaction began.
void before(IndexRec& rec, int& m)
{
    Index_Access(0, rec, m);
    rec.進捗状況1 &= ~4;
    dao::Transaction t = DaoWs().beginTrans();
    Index_Access(1, rec, m);
    t.commit();
}
