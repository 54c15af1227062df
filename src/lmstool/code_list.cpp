#include "lmstool/code_list.h"

#include "platform/dao/dao.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/code_tables.h"
#include "store/job_db.h"

#include <QFile>

namespace lm
{

namespace
{
bool textCodeKind(const QString& kind)
{
    return kind == QStringLiteral("支局名") || kind.startsWith(QStringLiteral("M目視"));
}

bool equipmentKind(const QString& kind)
{
    static const QStringList kinds = {QStringLiteral("駐車位置"),   QStringLiteral("分離"),
                                      QStringLiteral("軸操舵"),     QStringLiteral("速度検出"),
                                      QStringLiteral("速度検出２"), QStringLiteral("エンジン"),
                                      QStringLiteral("前照灯数"),   QStringLiteral("オパシメーター")};
    return kinds.contains(kind);
}

// The code text of an entry: the code in its width followed by the three-digit number.
QString codeTextOf(const QString& kind, const QVariant& code, int number)
{
    QString text;
    if (kind == QStringLiteral("支局名"))
        text = code.toString().leftJustified(5, QChar(u' '), true);
    else if (kind.startsWith(QStringLiteral("M目視")))
        text = code.toString().leftJustified(CodeList_WorkCodeDigits(), QChar(u' '), true);
    else
        text = QStringLiteral("%1").arg(code.toInt(), 5, 10, QChar(u'0'));
    return text + QStringLiteral("%1").arg(number, 3, 10, QChar(u'0'));
}

// A field without a code: nothing given, an empty text, or a code that counts as 0 whatever its type or
// padding (0, 0.0, "0", "00000", " 0 ").
bool codeIsNone(const QVariant& code)
{
    if (!code.isValid() || code.isNull())
        return true;
    const QString text = code.toString().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value == 0.0;
}

int toNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw vb::VbError(vb::ErrTypeMismatch);
    return n;
}

// Fills the shared values from the list's result; true when an entry was taken.
bool takeResult(const std::optional<CodeEntry>& taken, const CodeFieldAccess* field)
{
    if (!taken)
        return false;
    if (field && field->take)
        field->take(taken->codeText, taken->name);
    CodeSelection& sel = codeSelection();
    if (!taken->codeText.isEmpty()) {
        CodeText_Cut(sel.SelKind, taken->codeText, CodeList_WorkCodeDigits(), sel.SelCode, sel.SelNo);
        sel.SelName = taken->name;
        sel.SelText2 = taken->codeText;
    } else {
        sel.SelCode = 0;
        sel.SelNo = 0;
        sel.SelName.clear();
        sel.SelText2.clear();
    }
    return true;
}

// Lets the answerer choose, else the dialog; the entries are the answerer's to see. An entry taken is the
// clerk's choice, which the ports are told of.
std::optional<CodeEntry> runList(const CodeListPorts& lists, CodeListRequest& r)
{
    if (!r.positioned) {
        r.opening.caption.clear();
        r.opening.left = r.opening.top = 0;
    }
    std::optional<CodeEntry> taken;
    if (lists.answer) {
        r.opening.entries = CodeList_Entries(r.opening.kind, r.noPriority != 0);
        taken = lists.answer(r.opening);
    } else if (lists.open) {
        taken = lists.open(r);
    }
    if (taken && lists.chosen)
        lists.chosen();
    return taken;
}

CodeListRequest request(const QString& kind, const QVariant& code)
{
    CodeListRequest r;
    r.opening.kind = kind;
    r.opening.currentCode = code.toString().trimmed();
    return r;
}
} // namespace

CodeSelection& codeSelection()
{
    static CodeSelection sel;
    return sel;
}

int CodeList_WorkCodeDigits()
{
    const int digits = settings::sysIni().key.I[settings::sysinit::kWorkCodeDigits];
    return digits > 0 ? digits : 15;
}

QVector<CodeEntry> CodeList_Entries(const QString& kind, bool noPriority)
{
    QVector<CodeEntry> entries;
    const CodeTableDecl* decl = CodeTable_Find(kind);
    if (!decl)
        return entries;
    const QString path = storeState().DataBaseDir + u'/' + decl->database;
    if (!QFile::exists(path))
        return entries;
    try {
        auto db = dao::Database::openKept(path, true);
        if (db->hasTable(decl->table)) {
            QString sql =
                QStringLiteral("SELECT ") + dao::quoteIdent(decl->codeColumn) + QStringLiteral(", ") +
                dao::quoteIdent(decl->nameColumn) +
                (decl->numberColumn.isEmpty() ? QString()
                                              : QStringLiteral(", ") + dao::quoteIdent(decl->numberColumn)) +
                QStringLiteral(" FROM ") + db->qualified(decl->table) + QStringLiteral(" ORDER BY ") +
                (decl->priorityColumn.isEmpty() || noPriority ? dao::quoteIdent(decl->codeColumn)
                                                              : dao::quoteIdent(decl->priorityColumn));
            dao::Recordset rs = db->openQuery(sql);
            for (; !rs.eof(); rs.moveNext()) {
                const int number = decl->numberColumn.isEmpty() ? 0 : rs.value(2).toInt();
                entries.push_back({codeTextOf(decl->kind, rs.value(0), number), rs.value(1).toString()});
            }
            rs.close();
        }
        db->close();
    } catch (const std::exception&) {
        entries.clear();
    }
    return entries;
}

std::optional<CodeEntry> CodeList_Entry(const QString& kind, const QVariant& code)
{
    const QString wanted = code.toString().trimmed();
    for (const CodeEntry& e : CodeList_Entries(kind, true)) {
        QVariant c;
        int n = 0;
        CodeText_Cut(kind, e.codeText, CodeList_WorkCodeDigits(), c, n);
        if (c.toString() == wanted)
            return e;
    }
    return std::nullopt;
}

std::optional<QString> CodeList_Name(const QString& kind, const QVariant& code)
{
    const auto entry = CodeList_Entry(kind, code);
    return entry ? std::optional<QString>(entry->name) : std::nullopt;
}

std::optional<int> BodyKind_Lookup(int shapeCode)
{
    const QString kind = QStringLiteral("車体形状");
    for (const CodeEntry& e : CodeList_Entries(kind, true)) {
        QVariant c;
        int number = 0;
        CodeText_Cut(kind, e.codeText, CodeList_WorkCodeDigits(), c, number);
        if (c.toInt() == shapeCode)
            return number;
    }
    return std::nullopt;
}

std::optional<CodeEntry> CodeList_EntryNamed(const QString& kind, const QString& typed)
{
    const auto key = [](const QString& name) {
        return name.trimmed().normalized(QString::NormalizationForm_KC);
    };
    const QString wanted = key(typed);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const CodeEntry& e : CodeList_Entries(kind, true))
        if (key(e.name) == wanted)
            return e;
    return std::nullopt;
}

void CodeText_Cut(const QString& kind, const QString& codeText, int workCodeDigits, QVariant& code,
                  int& number)
{
    const int width = kind.startsWith(QStringLiteral("M目視")) ? workCodeDigits : 5;
    if (textCodeKind(kind))
        code = codeText.left(width).trimmed();
    else
        code = toNumber(codeText.left(5));
    number = toNumber(codeText.mid(width, 3));
}

bool CodeList_SelectFor(const CodeListPorts& lists, int left, int top, const QString& caption,
                        const QString& kind, const QVariant& code, const CodeFieldAccess* field,
                        const QVector<QVariant>& filters)
{
    codeSelection().SelKind = kind;
    if (caption.isEmpty() && (kind == QStringLiteral("車名") || kind == QStringLiteral("車体形状")) &&
        codeIsNone(code)) {
        if (field && field->take)
            field->take(QString(), QString());
        return true;
    }
    CodeListRequest r = request(kind, code);
    const bool visual = kind.startsWith(QStringLiteral("M目視"));
    r.initialText = visual && field ? field->text : QString();
    r.fieldHasText = visual || (field && !field->text.isEmpty());
    if (equipmentKind(kind)) {
        for (int i = 0; i < 6; ++i) {
            // The twelfth argument of the original call was unused; f6 follows it.
            const int at = i < 5 ? i : 6;
            r.filters[size_t(i)] =
                at < filters.size() && filters[at].isValid() ? filters[at].toInt() : (i == 4 ? 9 : 0);
        }
    }
    if (!caption.isEmpty()) {
        static const QStringList priorityKinds = {QStringLiteral("支局名"),    QStringLiteral("車体形状"),
                                                  QStringLiteral("車名"),      QStringLiteral("受付者"),
                                                  QStringLiteral("受付店舗"),  QStringLiteral("M目視８０"),
                                                  QStringLiteral("M目視８１"), QStringLiteral("M目視８２")};
        r.noPriority =
            priorityKinds.contains(kind)
                ? ini::GetPrivateProfileInt(QStringLiteral("動作条件"), QStringLiteral("優先順位無効"), 0,
                                            settings::paths().DataDir + QStringLiteral("/SYSINIT.ini"))
                : 0;
        r.opening.left = left;
        r.opening.top = top;
        r.opening.caption = caption;
        r.positioned = true;
    }
    return takeResult(runList(lists, r), field);
}

bool CodeList_SelectText(const CodeListPorts& lists, int left, int top, const QString& caption,
                         const QString& kind, const QVariant& code, QString& text, QString& tag)
{
    const CodeFieldAccess field{text, [&text, &tag](const QString& codeText, const QString& name) {
                                    tag = codeText;
                                    text = name;
                                }};
    return CodeList_SelectFor(lists, left, top, caption, kind, code, &field);
}

bool CodeList_Show(const CodeListPorts& lists, const QString& kind, const QVariant& code, const QString& name)
{
    codeSelection().SelKind = kind;
    CodeListRequest r = request(kind, code);
    r.initialText = name.trimmed();
    return takeResult(runList(lists, r), nullptr);
}

CodeFormResult CodeFormConv_Text(const QString& text, int index, int convMode)
{
    const bool codeField = index == 15 || index == 18;
    CodeFormResult r{text, 0, QString()};
    if (convMode == 0 && codeField) {
        r.maxLength = 14;
        const QString digits = QString(text).remove(u'-');
        QString pattern;
        switch (digits.size()) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            pattern = QStringLiteral("00000");
            break;
        case 8:
            pattern = QStringLiteral("0000-0000");
            break;
        case 9:
            pattern = QStringLiteral("00000-0000");
            break;
        case 11:
            pattern = QStringLiteral("0000-0000-000");
            break;
        case 12:
            pattern = QStringLiteral("00000-0000-000");
            break;
        default:
            break;
        }
        bool numeric = !digits.isEmpty();
        for (QChar c : digits)
            numeric = numeric && c >= u'0' && c <= u'9';
        if (pattern.isEmpty() || !numeric) {
            r.text.clear();
        } else {
            // The digits are placed into the pattern one by one, so a leading zero stays.
            const QString padded = digits.rightJustified(int(QString(pattern).remove(u'-').size()), u'0');
            QString out;
            int at = 0;
            for (QChar p : pattern)
                out += p == u'-' ? QChar(u'-') : padded[at++];
            r.text = out;
        }
    } else if (convMode == 1) {
        if (codeField)
            r.maxLength = 12;
        r.text = QString(text).remove(u'-');
    }
    r.result = QString(r.text).remove(u'-');
    return r;
}

} // namespace lm
