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
