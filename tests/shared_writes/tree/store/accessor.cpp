// The store writes its own tables: statements and whole-record writes are its business. Its settings key
// written without a baseline is listed all the same, and so is a record it writes without reading it again.
DbResult Kokyaku_Access(int mode, Rec& rec, int& m)
{
    db.execute(QStringLiteral("UPDATE F顧客 SET 依頼者 = ? WHERE 車両ID = ?"), {rec.依頼者, rec.車両ID});
    JobRow_Write(rec);
    ini::WritePrivateProfileString(section, QStringLiteral("見積No"), number, file);
    return DbOk;
}

void Yoyaku_Put(YoyakuRec& booking, int& m)
{
    Yoyaku_Access(ModeWrite, booking, m);
}
