// What keeps other workstations' changes, and what only looks like a write: no line of this file is listed.
void save(Rec& base, Rec& edited, int& m)
{
    edited = JobRow_Save(base, edited);
    JobRow_Update(key, [&](IndexRec& now) { now.進捗状況1 |= 4; });
    Kokyaku_Access(ModeRead, rec, m);
    Kokyaku_Access(mode, rec, m); // a mode the caller hands on is the caller's write
    // ini::WritePrivateProfileString(section, key, value, file); in a comment
    const QString text = QStringLiteral("更新 (UPDATE) を押して下さい");
    db.openQuery(QStringLiteral("SELECT 依頼者 FROM F顧客 WHERE 車両ID = ?"), {id});
    ini::WriteFiles({ini::FileWrite{file, keys, &shown}});
    ini::WriteFiles({ini::FileWrite{file, {}, nullptr, [&]() { return plan(); }}});
    ini::EditProfileKeys(file, [&](const ini::ProfileView& now) { return keysOver(now); });
    ini::WriteExchangeFile(file, keys);
    other.WritePrivateProfileString(section, key, value, file); // another object's member
}

// The write a guarded save runs once the row proved unchanged.
void book(Rec& opened, Rec& typed)
{
    const RowGuard g = Row_SaveIfUnchanged(
        DaoWs(), opened, Yoyaku_Fields(), [&] { return readNow(); },
        [&] {
            int m = 0;
            Write_Check(Yoyaku_Access(ModeWrite, typed, m));
            db.execute(QStringLiteral("UPDATE M予約 SET 状態 = ? WHERE rowid = ?"), {1, id});
        });
}

// A save's own bits set on the row as it reads it again.
void mark(IndexRec& idx, int& m)
{
    Index_Access(ModeRead, idx, m);
    idx.進捗状況1 |= 2;
    Index_Access(ModeWrite, idx, m);
}

// Read and written inside one transaction, the clerk asked before it began.
void fitted(SetRec& rec, int& m)
{
    if (Msg_Question(text, title) != AnsYes)
        return;
    dao::Transaction t = DaoWs().beginTrans();
    SetMaster_Access(0, rec, m);
    fit(rec);
    SetMaster_Access(1, rec, m);
    t.commit();
}

// The pattern as stored now, read through the caller's transaction and fitted.
void stored(const QString& key, int& m)
{
    dao::Transaction t = DaoWs().beginTrans();
    const std::optional<SetRec> now = SetMaster_Stored(key);
    SetRec rec = *now;
    fit(rec);
    SetMaster_Access(1, rec, m);
    t.commit();
}
