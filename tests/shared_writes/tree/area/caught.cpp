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

// A print that sets on the row as stored now the values the sheet loaded at opening, changed or not.
void printed(OcrSheetState& st)
{
    Writes_InTransactionQuiet([&] {
        JobRow_Update(vehicle, [&](SharyoRec& now) {
            now.検査時走行距離[slot] = st.EditMileage;
            now.進捗状況1 |= kPrinted;
        });
    });
}

// A row merged against the row as read, while its boxes show a column trimmed.
void registered(IntakeState& s)
{
    s.hoken = JobRow_Save(s.opened.hoken, s.hoken);
}

// A shared file written whole over whatever another workstation wrote there.
void messages(const QString& dataDir, const QByteArray& bytes)
{
    QSaveFile f(dataDir + QStringLiteral("/DM1.txt"));
    QFile g(dataDir + QStringLiteral("/DM2.txt"));
    g.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// A write mode held in a variable, and a mode the caller chose handed on by a function that is no accessor.
void moved(SharyoRec& car, bool keep, int& m)
{
    const int mode = keep ? ModeWrite : ModeDelete;
    Sharyo_Access(mode, car, m);
}
void putAs(int mode, SharyoRec& car, int& m)
{
    Sharyo_Access(mode, car, m);
}

// A row read through another table's X_Stored: not the re-read of this one.
void fitted(const QString& key, IndexRec& idx, int& m)
{
    dao::Transaction t = DaoWs().beginTrans();
    const std::optional<SetRec> pattern = SetMaster_Stored(key);
    idx.進捗状況1 |= 4;
    Index_Access(ModeWrite, idx, m);
    t.commit();
}

// An exchange file whose refusal nobody reads: the peer acts on the previous file.
void handed(const QString& file, const QList<ini::ProfileKey>& keys)
{
    ini::WriteExchangeFile(file, keys);
}

// A change handed on through a function: the lambda its caller passes is judged.
void marks(const QString& id, const std::function<void(IndexRec&)>& change)
{
    JobRow_Update(key, change);
}
void reserved(const Job& job)
{
    marks(job.id, [&](IndexRec& rec) { rec.受注番号 = job.orderNo; });
}

// A master's items set over the stored lists by a function the row is handed to, whatever another
// workstation entered there.
void defaults(const KensaRec& key, int book)
{
    JobRow_Update(key, [&](KensaRec& now) { fillItems(now, book); });
}
void fillItems(KensaRec& rec, int book)
{
    rec.その他点検名[0] = masterName(book);
}

// A shared file written whole by the bare writer, over whatever another workstation wrote there.
void texts(const QString& dataDir, const QByteArray& bytes)
{
    File_SaveWhole(dataDir + QStringLiteral("/DM3.txt"), bytes);
}

// A screen that proposes values, its base the row as read.
void proposing(SokkeyState& s, KensaRec edited)
{
    JobRow_SaveProposed(s.opened.kensa, s.proposed.kensa, edited);
}

// A print with the screen's proposals whose own columns set a value the screen loaded.
void proposingPrint(HokprtSnap& s, HokenRec h)
{
    JobRow_SavePrinted(Row_AsShown(s.hokenOpened, {}), s.hokenShown, h, printed,
                       [&](HokenRec& row) { row.使用本拠地 = s.loadedBase; });
}
