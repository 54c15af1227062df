/*
 * Requests a vehicle's inspection result from the TECSET batch program and stores it in the job's
 * records. Tecset_DataRequest builds the vehicle key, runs the batch and, on exit code 0, goes
 * through Tecset_ReadXml, Tecset_StoreResult and, for status 59, Tecset_ArchiveXml, each step only
 * after the one before succeeded. Reading and storing are coupled through the single shared
 * tecsetResult, so a store works on whatever was read last. Failures inside a step travel as
 * exceptions and end in a message and a false return, with no part of the result stored.
 */
#include "links/tecset.h"

#include "base/messages.h"
#include "links/ecrb.h"
#include "links/link_errors.h"
#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/input_boundary.h"
#include "store/job_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <memory>

namespace lm::links
{

namespace
{

// Three minutes by default; it limits the wait for the batch to finish, not for its start.
int gWaitLimitMs = 180000;

// The key becomes part of a command-line argument and of a file name, so this is a list of what
// may pass: ASCII letters and digits, the underscore, hiragana, full- and half-width katakana,
// kanji and the repetition mark 々. Blanks, quotes, dots and path separators are not in it.
bool keyChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_' ||
           (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005;
}

// Only the kana position may hold a full-width space. An empty part passes, so the caller has to
// see to the lengths.
bool keyPart(const QString& part, bool kana)
{
    for (const QChar c : part)
        if (!keyChar(c) && !(kana && c == u'　'))
            return false;
    return true;
}

// The result file as a small tree, elements only, in document order.
struct XNode {
    QString name;
    QStringList attrs; // values in document order
    std::vector<std::unique_ptr<XNode>> children;
    // Not owning: the parent holds this node through its children, so the pointer stays valid as
    // long as the tree does.
    XNode* parent = nullptr;

    const XNode* child(int i) const
    {
        return i >= 0 && i < int(children.size()) ? children[size_t(i)].get() : nullptr;
    }
    // An index out of range gives an empty text, so an absent attribute reads the same as an empty
    // one.
    QString attr(int i) const { return i >= 0 && i < attrs.size() ? attrs.at(i) : QString(); }
};

// The result file nests a few levels; a file nested deeper than this is no result file (and the tree
// and its search, which recurse, stay within the stack).
constexpr int kMaxDepth = 64;

// Gives a nameless root above the document element, or null when the file cannot be opened, is not
// well-formed or nests too deep. Text between the tags is not kept, since the values wanted are
// attributes.
std::unique_ptr<XNode> parse(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QXmlStreamReader r(&f);
    auto root = std::make_unique<XNode>();
    XNode* at = root.get();
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++depth > kMaxDepth)
                return nullptr;
            auto n = std::make_unique<XNode>();
            n->name = r.name().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                n->attrs << a.value().toString();
            n->parent = at;
            // Taken before the move, which empties n; the node itself does not change its address.
            XNode* raw = n.get();
            at->children.push_back(std::move(n));
            at = raw;
        } else if (r.isEndElement()) {
            at = at->parent;
            --depth;
        }
    }
    // A file cut short also ends the loop, with an error set; without this test a partial tree
    // would pass for a whole one.
    if (r.hasError())
        return nullptr;
    return root;
}

// The first element in document order named `name` (whose parent is named `parent` when given).
const XNode* find(const XNode* n, const QString& name, const QString& parent = {})
{
    for (const auto& c : n->children) {
        if (c->name == name && (parent.isEmpty() || (c->parent && c->parent->name == parent)))
            return c.get();
        if (const XNode* f = find(c.get(), name, parent))
            return f;
    }
    return nullptr;
}

bool named(const XNode* n, const QString& name)
{
    return n && n->name == name;
}

// The character of a mark's hexadecimal Shift-JIS code; nothing for a code that names no character.
std::optional<QChar> markOf(const QString& hex)
{
    // A blank code is valid and means no mark, given as character 0 to keep it apart from the
    // empty optional of a bad code.
    if (hex.trimmed().isEmpty())
        return QChar(0);
    bool ok = false;
    const int code = hex.trimmed().toInt(&ok, 16);
    if (!ok || code < 0 || code > 0xFFFF)
        return std::nullopt;
    const QString c = cp932::charOfCode(code);
    if (c.size() != 1 || c.at(0) == QChar(0xFFFD))
        return std::nullopt;
    return c.at(0);
}

struct ReadFailure {
    QString text;
};

// Appends one row for each child of the list, with attributes taken by position. A missing list
// fails in either case; mayBeEmpty only lets a list without children through. The number added to
// the failure text tells which element was not the expected one.
void readList(const XNode* list, const QString& element, const QString& text, bool mayBeEmpty,
              std::vector<TecsetInspection>& rows)
{
    if (!list || (list->children.empty() && !mayBeEmpty))
        throw ReadFailure{text};
    for (const auto& e : list->children) {
        const auto code = [&](const char* c) { return ReadFailure{text + QString::fromLatin1(c)}; };
        TecsetInspection row;
        row.name = e->attr(0);
        // An entry has two forms: Inspector, Engineer, OutputCharCode, or without the Engineer.
        // With fewer than three children the short form is expected, and its row keeps empty
        // engineer fields, which marks relies on.
        if (e->children.size() >= 3) {
            if (e->name != element)
                throw code("(03)");
            if (!named(e->child(0), QStringLiteral("Inspector")))
                throw code("(04)");
            if (!named(e->child(1), QStringLiteral("Engineer")))
                throw code("(05)");
            if (!named(e->child(2), QStringLiteral("OutputCharCode")))
                throw code("(06)");
            row.engineer0 = e->child(1)->attr(0);
            row.engineer1 = e->child(1)->attr(1);
            row.outputChar = e->child(2)->attr(0);
        } else {
            if (e->name != element)
                throw code("(00)");
            if (!named(e->child(0), QStringLiteral("Inspector")))
                throw code("(01)");
            if (!named(e->child(1), QStringLiteral("OutputCharCode")))
                throw code("(02)");
            row.outputChar = e->child(1)->attr(0);
        }
        // Both branches have checked that child 0 is the Inspector, so it is not null here.
        row.inspector0 = e->child(0)->attr(0);
        row.inspector1 = e->child(0)->attr(1);
        rows.push_back(row);
    }
}

void readWheels(const XNode* list, const QString& text, std::array<std::pair<QString, QString>, 9>& table)
{
    if (!list || list->children.empty())
        throw ReadFailure{text};
    // Maps the file's order to the table's slots: the third wheel in the file goes to slot 1, the
    // fourth to slot 7. Wheels beyond the eighth are ignored.
    static const int position[8] = {0, 6, 1, 7, 2, 4, 3, 5};
    const int n = std::min<int>(int(list->children.size()), 8);
    for (int i = 0; i < n; ++i)
        table[size_t(position[i])] = {list->child(i)->attr(0), list->child(i)->attr(1)};
    // Four wheels fill slots 0, 6, 1 and 7. The other four get "0" rather than staying blank,
    // because Tecset_StoreResult skips blank texts and would leave the old values of those wheels
    // standing.
    if (list->children.size() == 4) {
        table[2] = {QStringLiteral("LFR"), QStringLiteral("0")};
        table[4] = {QStringLiteral("LRF"), QStringLiteral("0")};
        table[3] = {QStringLiteral("RFR"), QStringLiteral("0")};
        table[5] = {QStringLiteral("RRF"), QStringLiteral("0")};
    }
}

// The two mark strings of a list of rows; throws for a code that names no character.
void marks(const std::vector<TecsetInspection>& rows, const QString& blanks, const QString& failText,
           QString& accept, QString& maint)
{
    // A code that names no mark would put a character into the marks that no item has.
    const auto mark = [&](const QString& hex) {
        const std::optional<QChar> c = markOf(hex);
        if (!c)
            throw ReadFailure{failText};
        if (*c != QChar(0) && !ECRB_IsMarkCode(*c))
            throw ReadFailure{failText + QStringLiteral("\r\n") + QStringLiteral("記号ｺｰﾄﾞ[") +
                              hex.trimmed() + QStringLiteral("]は目視記号ではありません｡")};
        return *c;
    };
    // Each row adds exactly one character to both strings, so position and length match the list;
    // Tecset_StoreResult tells the kind of sheet by that length.
    for (const TecsetInspection& r : rows) {
        const QChar a = mark(r.inspector1);
        // Marks listed in blanks are turned to a space for the acceptance only. An inspector mark
        // i without an engineer code thus gives a space in accept but i in maint.
        accept += blanks.contains(a) ? QChar(u' ') : a;
        if (!r.engineer1.isEmpty()) {
            maint += mark(r.engineer1);
        } else {
            maint += a;
        }
    }
}

// A value the job's records cannot take: nothing of the result is stored, the message names it.
[[noreturn]] void refuse(const QString& text)
{
    throw LinkError{0, QString(), QString(), QStringLiteral("TECSETの結果の") + text};
}

} // namespace

QString Tecset_VehicleKey(const QString& carIdDisp)
{
    // The text has fixed columns: office 0 to 3, class 5 to 7, kana 9, serial 11 to 14. Padding to
    // 15 keeps those cuts valid for a short text, and its blanks then fail the check below where a
    // kana is missing.
    const QString id = carIdDisp.leftJustified(15, u' ');
    const QString office = id.left(4).replace(QStringLiteral("　"), QStringLiteral("__"));
    const QString cls = (QStringLiteral("___") + id.mid(5, 3).trimmed()).right(3);
    const QString kana = id.mid(9, 1);
    const QString serial = id.mid(11, 4).replace(u' ', u'_');
    if (!keyPart(office, false) || !keyPart(cls, false) || !keyPart(kana, true) || !keyPart(serial, false))
        return {};
    return office + cls + kana + serial;
}

// One result for the whole program; it keeps its content after a store until the next read or
// clear.
TecsetResult& tecsetResult()
{
    static TecsetResult r;
    return r;
}

void Tecset_ClearResult()
{
    tecsetResult() = TecsetResult{};
}

bool Tecset_ReadXml(const QString& path)
{
    // Cleared first, and again in the handler below, since a failure can come after some fields
    // are filled; a false return thus leaves an empty result, neither an older nor a partial one.
    Tecset_ClearResult();
    TecsetResult& t = tecsetResult();
    try {
        const std::unique_ptr<XNode> doc = parse(path);
        if (!doc)
            throw ReadFailure{QStringLiteral("指定された登録番号のデータファイルが見つかりませんでした")};
        const QString vehicle = QStringLiteral("XMLファイル内の車両情報が正しく読込めませんでした");
        const XNode* root = find(doc.get(), QStringLiteral("Root"));
        // The parent's name is asked for as well, so that a RegistNo elsewhere in the file is not
        // taken.
        const XNode* regist = find(doc.get(), QStringLiteral("RegistNo"), QStringLiteral("VehicleInfo"));
        if (!root || !regist || regist->children.empty())
            throw ReadFailure{vehicle};
        // Classification is expected twice in a row, for entries 1 and 2 of the registration. A
        // wrong name at index 2 shows as (02).
        static const char* const parts[4] = {"BranchOffice", "Classification", "Classification", "Serial"};
        for (int i = 0; i < 4; ++i) {
            if (!named(regist->child(i), QString::fromLatin1(parts[i])))
                throw ReadFailure{vehicle + QStringLiteral("(0%1)").arg(i)};
            t.registration[size_t(i)] = regist->child(i)->attr(0);
        }
        // Root's children are read by fixed position, 1 here and 5 to 7 below, and the name check
        // catches a file with another order. The lists in between are searched by name instead.
        if (!named(root->child(1), QStringLiteral("InspectionStatus")))
            throw ReadFailure{QStringLiteral("XMLファイル内の点検ステータス情報が正しく読込めませんでした")};
        t.status = root->child(1)->attr(0);
        const QString inspections = QStringLiteral("XMLファイル内の点検情報が正しく読込めませんでした");
        const QString others = QStringLiteral("XMLファイル内のその他点検情報が正しく読込めませんでした");
        readList(find(doc.get(), QStringLiteral("InspectionList")), QStringLiteral("Inspection"), inspections,
                 false, t.inspections);
        readList(find(doc.get(), QStringLiteral("OtherInspectionList")), QStringLiteral("OtherInspection"),
                 others, true, t.others);
        readWheels(find(doc.get(), QStringLiteral("Depth"), QStringLiteral("MeasurementResultList")),
                   QStringLiteral("XMLファイル内のタイヤ残溝情報が正しく読込めませんでした"), t.depth);
        readWheels(find(doc.get(), QStringLiteral("Brake"), QStringLiteral("MeasurementResultList")),
                   QStringLiteral("XMLファイル内のブレーキ残量情報が正しく読込めませんでした"), t.brake);
        if (!named(root->child(5), QStringLiteral("Mileage")))
            throw ReadFailure{QStringLiteral("XMLファイル内の走行距離情報が正しく読込めませんでした")};
        if (!named(root->child(6), QStringLiteral("AcceptanceCheckDate")))
            throw ReadFailure{QStringLiteral("XMLファイル内の点検年月日情報が正しく読込めませんでした")};
        if (!named(root->child(7), QStringLiteral("UpgradingDate")))
            throw ReadFailure{QStringLiteral("XMLファイル内の整備年月日情報が正しく読込めませんでした")};
        t.mileage = root->child(5)->attr(0);
        t.acceptanceDate = root->child(6)->attr(0);
        t.upgradingDate = root->child(7)->attr(0);
        // Needs the rows of both lists, so it runs last. The other inspections have a wider set of
        // marks that count as blank at acceptance, among them A, T, C and L.
        marks(t.inspections, QStringLiteral(":ijklmn"), inspections, t.acceptMarks, t.maintMarks);
        marks(t.others, QStringLiteral("_$ATCL:ijklmn"), others, t.otherAcceptMarks, t.otherMaintMarks);
    } catch (const ReadFailure& f) {
        Tecset_ClearResult();
        Msg_Exclamation(f.text, QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        return false;
    }
    return true;
}

bool Tecset_StoreResult(const QString& carIdDisp)
{
    const TecsetResult& t = tecsetResult();
    try {
        // The changes are made on records read within the transaction. Whatever is thrown inside,
        // by refuse or by a bad date, leaves LinkJob_Apply before the write, so the values already
        // set in job are dropped with it.
        LinkJob_Apply(carIdDisp, [&](LinkJob& job) {
            KensaRec& k = job.kensa;
            int stage = 0;
            const int length = int(t.acceptMarks.size());
            // The number of marks tells the sheet; one more than 82, 104 or 123 means that the
            // last mark is the OBD one. With 105 marks, 104 go to the visual inspection and the
            // final one to its own field.
            const bool plain = length == 82 || length == 104 || length == 123;
            const bool obd = length == 83 || length == 105 || length == 124;
            // With an unknown length or status the inspection marks are left as stored and stage
            // remains 0, while the other parts of the result are still taken over.
            const bool known = t.status == QStringLiteral("39") || t.status == QStringLiteral("49") ||
                               t.status == QStringLiteral("59");
            if ((plain || obd) && known) {
                stage = t.status == QStringLiteral("39") ? 0 : t.status == QStringLiteral("49") ? 1 : 2;
                k.入検目視 = obd ? t.acceptMarks.chopped(1) : t.acceptMarks;
                if (obd)
                    k.OBD診断入検目視 = t.acceptMarks.right(1);
                // At stage 0 (status 39) the maintenance marks are not written, so those already
                // in the record stay.
                if (stage != 0) {
                    k.整備結果 = obd ? t.maintMarks.chopped(1) : t.maintMarks;
                    if (obd)
                        k.OBD診断整備結果 = t.maintMarks.right(1);
                }
            }
            // A result without other inspections keeps the stored ones. Otherwise all 30 names,
            // marks and timings are reset first, as a shorter new list would leave old entries
            // behind its end.
            if (!t.others.empty()) {
                k.その他点検記号.clear();
                for (QString& name : k.その他点検名)
                    name.clear();
                for (int n = 1; n <= 30; ++n)
                    ECRB_SetItemTiming(n, k, false, false, true);
                for (size_t i = 0; i < t.others.size() && i < 30; ++i) {
                    // A name longer than the record sheet's box takes is refused, as a number past its
                    // digits is: the books and the instruction sheet would print only its head.
                    if (const QString r =
                            ECRB_OtherNameRefusal(QStringLiteral("その他点検"), t.others[i].name);
                        !r.isEmpty())
                        refuse(r);
                    k.その他点検名[i] = t.others[i].name;
                }
                // One string serves both phases: acceptance marks at stage 0, maintenance marks
                // after it. Item numbers start at 1, string positions at 0.
                k.その他点検記号 = (stage == 0 ? t.otherAcceptMarks : t.otherMaintMarks).left(30);
                for (int i = 0; i < k.その他点検記号.size(); ++i) {
                    const QChar c = k.その他点検記号.at(i);
                    ECRB_SetItemTiming(i + 1, k, ECRB_IsAcceptanceCode(c), ECRB_IsCompletionCode(c), false);
                }
            }
            const int setting = settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming];
            // Shared by brakes and tyres. A blank text keeps the stored value, one that cannot be
            // read refuses the whole result, and slot 8 of the table is not used.
            const auto values = [&](const std::array<std::pair<QString, QString>, 9>& table,
                                    std::array<float, 8>& to, InputTiming& timing, const QString& prefix) {
                bool fresh = false;
                for (size_t p = 0; p < 8; ++p) {
                    const QString& text = table[p].second;
                    if (text.trimmed().isEmpty())
                        continue;
                    const std::optional<float> v = ECRB_Thickness(text);
                    if (!v)
                        refuse(ECRB_ThicknessRefusal(ECRB_WheelLabel(int(p), prefix), text));
                    // Has to look at the stored value before it is overwritten. A positive value
                    // over a stored 0 is a first entry and may set the input timing; 4 over a
                    // stored 5 is a correction and leaves it.
                    fresh = fresh || (*v > 0 && to[p] == 0);
                    to[p] = *v;
                }
                if (fresh)
                    if (const auto tm = ECRB_ValueTiming(setting, stage))
                        timing = *tm;
            };
            values(t.brake, k.パッド残り, k.パッド入力タイミング, QStringLiteral("パッド残厚"));
            std::array<float, 8> treads{};
            // Only the first eight grooves go out to the work array and back, so any further
            // elements of the record keep their values.
            std::copy_n(k.タイヤ溝.begin(), 8, treads.begin());
            values(t.depth, treads, k.タイヤ入力タイミング, QStringLiteral("タイヤ残溝"));
            std::copy_n(treads.begin(), 8, k.タイヤ溝.begin());
            if (!t.mileage.trimmed().isEmpty()) {
                const std::optional<int32_t> km = ECRB_Mileage(t.mileage);
                if (!km)
                    refuse(ECRB_MileageRefusal(t.mileage));
                job.car.走行距離[0] = *km;
                // Slot 0 holds the current mileage and slots 1 to 5 those of the visits: at visit
                // 3 both 0 and 3 are set, at visit 6 only slot 0.
                if (job.index.入庫回数 >= 1 && job.index.入庫回数 <= 5)
                    job.car.走行距離[job.index.入庫回数] = job.car.走行距離[0];
            }
            const auto date = [](const QString& text, QDateTime& to) {
                // A text of another length, an empty one included, keeps the stored date. Eight
                // characters that are no date, such as 20240230, fail the whole store.
                if (text.size() != 8)
                    return;
                const QDate d = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
                if (!d.isValid())
                    throw LinkError{0, QString(), QString(),
                                    QStringLiteral("日付") + text +
                                        QStringLiteral("は日付として扱えません｡")};
                to = QDateTime(d, QTime(0, 0));
            };
            date(t.acceptanceDate, k.点検日);
            date(t.upgradingDate, k.整備日);
            const QString open = QStringLiteral("qo :");
            // Comes last because it is given the record with the new marks, names and dates
            // already in it.
            ECRB_ProgressBits(job.index, k, stage, open, open, !k.その他点検名[0].isEmpty());
        });
    } catch (const LinkError& e) {
        // The databases are closed on each way out, and before the message, so they are not held
        // open while the user reads it.
        AllDB_Close();
        Msg_Exclamation(LinkError_Text(e), QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        return false;
    } catch (...) {
        AllDB_Close();
        Msg_Exclamation(InputFault_Text(InputFault_Of(std::current_exception())),
                        QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        return false;
    }
    AllDB_Close();
    return true;
}

TecsetPaths Tecset_Paths(const QList<cfgpath::Mount>& mounts)
{
    TecsetPaths p;
    p.program =
        cfgpath::toLocal(QStringLiteral("C:\\SyakenBatch\\bin\\Dealer.Paperless.SyakenBatch.exe"), mounts);
    p.workDir = cfgpath::toLocal(QStringLiteral("C:\\SyakenBatch\\work\\"), mounts);
    return p;
}

QString Tecset_ResultFile(const TecsetPaths& p, const QString& key)
{
    return cfgpath::join(p.workDir, QStringLiteral("InspectionResult_") + key + QStringLiteral(".xml"));
}

void Tecset_PurgeStock()
{
    const QString stock = cfgpath::join(settings::paths().HhcTempDir, QStringLiteral("Stock"));
    // Looks at six day names only, without listing the folder: on 2024-03-10 these are 20240208
    // back to 20240203. Folders outside that span are not touched here.
    for (int d = 31; d <= 36; ++d) {
        QDir day(cfgpath::join(stock, env::today().addDays(-d).toString(QStringLiteral("yyyyMMdd"))));
        if (day.exists())
            day.removeRecursively();
    }
}

void Tecset_ArchiveXml(const QString& resultFile)
{
    const QString folder =
        ECRB_ArchiveFolder(settings::paths().HhcTempDir, QStringLiteral("Stock"), env::now());
    QDir().mkpath(folder);
    if (QFileInfo::exists(resultFile)) {
        const QString target = cfgpath::join(folder, QFileInfo(resultFile).fileName());
        // QFile::rename does not overwrite, so an earlier file of the same vehicle in that folder
        // has to go first.
        QFile::remove(target);
        QFile::rename(resultFile, target);
    }
    // Runs even when there was no file to move.
    Tecset_PurgeStock();
}

void Tecset_SetWaitLimit(int ms)
{
    // Goes to QProcess::waitForFinished as it is, where -1 means to wait without limit.
    gWaitLimitMs = ms;
}

void Tecset_DataRequest(const QString& id)
{
    Tecset_DataRequest(id, cfgpath::systemMounts());
}

void Tecset_DataRequest(const QString& id, const QList<cfgpath::Mount>& mounts)
{
    const TecsetPaths paths = Tecset_Paths(mounts);
    const QString key = Tecset_VehicleKey(id);
    // 100 stands for "program not found" and remains if no branch below applies; -1 covers a bad
    // key, a failed start, a timeout and a crash, and ends in the system error message.
    int exitCode = 100;
    if (key.isEmpty()) {
        // A key the command line and the file name cannot carry starts nothing.
        exitCode = -1;
    } else if (!paths.program.isEmpty() && QFileInfo(paths.program).isFile()) {
        QProcess batch;
        // Passed as a separate argument, not through a shell. The waits below block the calling
        // thread.
        batch.start(paths.program, {QStringLiteral("/registno:") + key});
        if (!batch.waitForStarted(10000)) {
            exitCode = -1;
        } else if (!batch.waitForFinished(gWaitLimitMs)) {
            // Killed so that the batch does not go on writing a result nobody waits for; the short
            // wait lets it end before the QProcess is destroyed.
            batch.kill();
            batch.waitForFinished(3000);
            exitCode = -1;
        } else {
            exitCode = batch.exitStatus() == QProcess::NormalExit ? batch.exitCode() : -1;
        }
    }
    const QString title = QStringLiteral("TECSETデータ要求");
    switch (exitCode) {
    case 0: {
        const QString file = Tecset_ResultFile(paths, key);
        // The order matters: the store needs the result just read, and the file is moved away only
        // once it is stored with status 59. With 39 or 49, or after a failure, it stays in the
        // work folder. Both functions show their own message, so none is added here.
        if (Tecset_ReadXml(file) && Tecset_StoreResult(id) && tecsetResult().status == QStringLiteral("59"))
            Tecset_ArchiveXml(file);
        return;
    }
    case 1:
        Msg_Critical(QStringLiteral("要求車両 [ ") + id + QStringLiteral(" ] が") +
                         QStringLiteral("見つかりませんでした"),
                     title);
        return;
    case 2:
        Msg_Critical(QStringLiteral("要求車両 [ ") + id + QStringLiteral(" ] の") +
                         QStringLiteral("受入点検が実施されていません"),
                     title);
        return;
    case 100:
        Msg_Critical(QStringLiteral("要求用プログラムがありません"), title);
        return;
    default:
        Msg_Critical(QStringLiteral("システムエラーが発生しました"), title);
        return;
    }
}

} // namespace lm::links
