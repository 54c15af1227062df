// What keeps other workstations' changes, and what only looks like a write: no line of this file is listed.
void save(Rec& opened, Rec& edited, int& m)
{
    edited = JobRow_Save(Row_AsShown(opened, Intake_CustomerShown()), edited);
    edited = JobRow_SaveProposed(s.shown.kensa, s.proposed.kensa, edited);
    JobRow_Update(key, [&](IndexRec& now) { now.進捗状況1 |= 4; });
    Kokyaku_Access(ModeRead, rec, m);
    // ini::WritePrivateProfileString(section, key, value, file); in a comment
    const QString text = QStringLiteral("更新 (UPDATE) を押して下さい");
    db.openQuery(QStringLiteral("SELECT 依頼者 FROM F顧客 WHERE 車両ID = ?"), {id});
    ini::WriteFiles({ini::FileWrite{file, keys, &shown}});
    ini::WriteFiles({ini::FileWrite{file, {}, nullptr, [&]() { return plan(); }}});
    ini::EditProfileKeys(file, [&](const ini::ProfileView& now) { return keysOver(now); });
    if (!ini::WriteExchangeFile(file, keys).ok())
        tell();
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

// A change that sets a box only where it differs from what the box showed, bits computed on the stored word,
// a constant, a register row the save owns whole, values received from a peer.
void edited(const SijiJob& job, const SijiInputs& in, const DaichoRec& d, const Received& got)
{
    const SijiInputs& was = job.shown;
    const bool mileage = in.mileage != was.mileage;
    Writes_InTransactionQuiet([&] {
        JobRow_Update(vehicle, [&](SharyoRec& v) {
            if (mileage)
                v.走行距離[0] = in.mileage;
            if (in.phone != job.shown.phone)
                v.電話 = in.phone;
            const uint32_t bits = uint32_t(v.進捗状況1) & ~kMask;
            v.進捗状況1 = int32_t(bits | in.bits);
            v.書損FLG = 0;
            setOwn(v);
        });
        JobRow_Update(d, [&](DaichoRec& now) { now.交付番号 = d.交付番号; });
        JobRow_Receive(key, [&](HokenRec& now) { now.証明書番号 = got.number; });
    });
}
void setOwn(SharyoRec& row)
{
    row.標章 = row.標章 + 1;
}

// An accessor handing its caller's mode on (its callers are judged), and a mode held in a local that reads.
DbResult Car_Access(int mode, SharyoRec& rec, int& m)
{
    return Sharyo_Access(mode, rec, m);
}
void looked(SharyoRec& car, int& m)
{
    const int mode = ModeRead;
    Sharyo_Access(mode, car, m);
    Vehicle_Access(table, call, m);
}

// Files written whole through the named writers, and a marker made new.
void files(const QString& dir, const QByteArray& bytes)
{
    File_SaveOwn(dir + QStringLiteral("/own.txt"), bytes);
    File_SaveExchange(dir + QStringLiteral("/PUT/1.CSV"), bytes);
    QFile marker(dir + QStringLiteral("/T1.inf"));
    marker.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// The same function handed the row only while the lists stored are those the screen showed.
void defaultsWhileShown(const KensaRec& key, const KensaRec& shown, int book)
{
    JobRow_Update(key, [&](KensaRec& now) {
        if (listsAsShown(now, shown))
            fillItems(now, book);
    });
}
bool listsAsShown(const KensaRec& now, const KensaRec& shown)
{
    return now.その他点検名 == shown.その他点検名;
}

// A shared file changed under its lock on what it holds now.
void sharedTexts(const QString& dataDir, const DmTexts& mine)
{
    File_SaveShared(dataDir + QStringLiteral("/DM3.txt"),
                    [&](const std::optional<QByteArray>& now) { return merged(now, mine); });
}
