/*
 * Lists the set patterns stored for the vehicle's record-book kind, picks one and turns it into
 * inspection marks on the shared SoubiState. Soubi_LoadSetPatterns reads the codes, positions the
 * list and ends in Soubi_PatternChosen, which reads the pattern's row, overlays the part links and
 * passes the acceptance marks to the handheld frame. The part links must be in the state before
 * that, since the marks are rebuilt from them at each choice.
 */
#include "jobs/equipment/soubi_pattern.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "jobs/equipment/soubi_items.h"
#include "line/hhc_link.h"
#include "platform/codepage/codepage.h"
#include "platform/dao/dao.h"
#include "print/kiroku_style.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/master_paths.h"

namespace lm::soubi
{

QString Soubi_PatternShown(const QString& code)
{
    return code.mid(1);
}

QString Soubi_OpeningPattern(const SoubiState& s)
{
    const QString stored = s.kokyaku.目視パターン.trimmed();
    if (!stored.isEmpty())
        return stored;
    if (s.set.AutoPattern == 1)
        return s.model.型式.trimmed() + Soubi_KindLetter(s.sharyo.記録簿);
    // This word makes Soubi_LoadSetPatterns skip its search, so the list stays without a
    // selection.
    return QStringLiteral("NotFound");
}

bool Soubi_LoadSetPatterns(SoubiState& s, const QString& name)
{
    const QString source = QStringLiteral("ｾｯﾄﾏｽﾀｰ"), table = QStringLiteral("Mｾｯﾄ");
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::openKept(Master_Path(QString(), QStringLiteral("セットマスター")), true);
    } catch (const std::exception&) {
        Err_Raise(DbNotOpened, source, table);
        DbError_Report(QStringLiteral("装備"));
        return false;
    }
    try {
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT テーブル名 FROM %1 WHERE 種別 = ?")
                                              .arg(db->qualified(QStringLiteral("Mセット"))),
                                          {int(s.sharyo.記録簿)});
        for (; !rs.eof(); rs.moveNext())
            s.patternCodes << rs.value(0).toString();
        rs.close();
        db->close();
    } catch (const dao::DaoError& e) {
        // A lock keeps its own code; other failures while reading are reported as a table error.
        Err_Raise(Frame_ResultOf(e) == DbLocked ? DbLocked : DbTableError, source, table);
        DbError_Report(QStringLiteral("装備"));
        return false;
    }
    // While this is false Soubi_PatternChosen returns at once, so a reaction fired by moving the
    // list position does nothing.
    s.PatternReady = false;
    s.patternPos = -1;
    if (name != QStringLiteral("NotFound"))
        for (int i = 0; i < s.patternCodes.size(); ++i)
            if (s.patternCodes[i].trimmed() == name) {
                s.patternPos = i;
                break;
            }
    s.PatternReady = true;
    // Runs even when no entry matched, so the marks are built with or without a pattern.
    return Soubi_PatternChosen(s);
}

bool Soubi_PatternChosen(SoubiState& s)
{
    if (!s.PatternReady)
        return true;
    const QString code = s.patternCode();
    // Starting from "not found" lets an empty choice and a pattern missing from the master take
    // the same path.
    DbResult r = DbNotFound;
    if (!code.isEmpty()) {
        s.setPattern.テーブル名 = code;
        int msg = -1;
        r = SetMaster_Access(0, s.setPattern, msg);
        if (r != DbOk && r != DbNotFound)
            return false;
    }
    // Must come before the marks are copied below, as it fits them to the record-book layout.
    if (!print::KirokuStyle_Check2(s.sharyo.記録簿, s.setPattern))
        return false;
    s.setPatternRead = r == DbOk;
    s.AcceptMarks = {s.setPattern.受入目視記号, s.setPattern.シビア目視記号, s.setPattern.完検目視記号,
                     s.setPattern.OBD診断目視記号};
    s.ResultMarks[0] = s.setPattern.受入目視記号;
    s.ResultMarks[1] = s.setPattern.シビア目視記号;
    s.ResultMarks[3] = s.setPattern.OBD診断目視記号;
    if (r == DbOk) {
        for (int i = 0; i < s.setPattern.BuhinCount && i < SetItemSlots; ++i) {
            const QString part = s.setPattern.BuhinCode[size_t(i)].trimmed();
            // The first link with the part's code decides; later links for the same part are
            // ignored.
            for (const PartLink& l : s.partLinks) {
                if (l.code != part)
                    continue;
                // A link to a position outside the acceptance marks marks nothing.
                if (l.position >= 0 && l.position < s.ResultMarks[0].size())
                    s.ResultMarks[0][l.position] = l.mark.at(0);
                // A link mark "i" appears as "_" among the acceptance marks but stays "i" in the
                // result marks.
                if (l.position >= 0 && l.position < s.AcceptMarks[0].size())
                    s.AcceptMarks[0][l.position] = l.mark == QStringLiteral("i") ? u'_' : l.mark.at(0);
                break;
            }
        }
    }
    // Record-book version 4 puts the OBD marks between the main and the severe marks; Soubi_Press
    // joins them in the same order.
    const QString area = s.set.KirokuboVersion == 4 ? s.AcceptMarks[0] + s.AcceptMarks[3] + s.AcceptMarks[1]
                                                    : s.AcceptMarks[0] + s.AcceptMarks[1];
    if (const QString c = line::HhcFrame_SetMarks(s.hhcFrame, area, s.AcceptMarks[2]); !c.isEmpty()) {
        Msg_Exclamation(
            Cp932_RefusalText(QStringLiteral("目視記号"), c, QStringLiteral("ﾊﾝﾄﾞﾍﾙﾄﾞへの送信ﾃﾞｰﾀ")),
            QStringLiteral("HHC送信"));
        return false;
    }
    return true;
}

} // namespace lm::soubi
