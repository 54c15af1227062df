// Every kind of shared write outside the mechanisms, one per line the test names.
void save(Rec& rec, dao::Database& db, int& m)
{
    db.execute(QStringLiteral("UPDATE F顧客 SET 依頼者電話 = ? WHERE 車両ID = ?"), {phone, id});
    db.execute(QStringLiteral("INSERT INTO M町村 (名称) VALUES (?)"), {name});
    Kokyaku_Access(ModeWrite, rec, m);
    Write_Access([&](int& m) { return Sharyo_Access(1, car, m); });
    JobRow_Write(rec);
    ini::WritePrivateProfileString(section, key, value, file);
    ini::WriteFiles({ini::FileWrite{file, keys}});
    ini::WriteFiles({ini::FileWrite{file, keys, nullptr}});
    DeleteProfileKey(section, key, file);
}
