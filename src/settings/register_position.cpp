/*
 * Stores the register's print position as three numbers in one section of PRTINIT.ini and changes
 * them in one step that reads, decides and writes. Advance and Write both go through
 * RegisterPosition_Update, which hands the stored position to a caller's step, writes the answer
 * to the keeping file and to the local copy where that is another file, and then updates the
 * values in memory. Memory is touched last, so a failed or refused write leaves it as it was.
 */
#include "settings/register_position.h"

#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QRegularExpression>

namespace lm::settings
{

namespace
{

const QString kSide = QStringLiteral("前回印字面");
const QString kRow = QStringLiteral("前回印字行");
const QString kLastNo = QStringLiteral("前回印字終了番号");

} // namespace

QString RegisterPosition_LocalPath()
{
    return cfgpath::join(paths().DataDir, prtinit::kFileName);
}

QString RegisterPosition_HostPath()
{
    if (sysIni().OtherPcDbUse != 1)
        return {};
    // The host keeps its settings beside its databases: "...\DATABASE\" becomes "...\Data\". Matched in
    // any letter case, the rest of the path as it is (a case-sensitive file system keeps its names).
    QString folder = cfgpath::withTrailingSeparator(QString(paths().DataBaseDir).replace(u'\\', u'/'));
    // The group (^|/) makes the match start at a folder name, so "mydatabase/" is left alone. It
    // also captures the slash, which the replacement puts back.
    static const QRegularExpression database(QStringLiteral("(^|/)database/"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Walks to the last match, so a parent folder of the same name stays:
    // "D:/database/shop/DATABASE/" becomes "D:/database/shop/Data/".
    QRegularExpressionMatch last;
    for (auto it = database.globalMatch(folder); it.hasNext();)
        last = it.next();
    if (last.hasMatch())
        folder.replace(last.capturedStart(), last.capturedLength(),
                       last.captured(1) + QStringLiteral("Data/"));
    // Without a match the folder is unchanged, and the path points at a PRTINIT.ini in the
    // database folder itself.
    return folder + prtinit::kFileName;
}

QString RegisterPosition_Path()
{
    return sysIni().OtherPcDbUse == 1 ? RegisterPosition_HostPath() : RegisterPosition_LocalPath();
}

RegisterPosition RegisterPosition_Read(const QString& file)
{
    // A position read from a file has its side set, to 0 when the key is missing; an unset side
    // comes only from a caller.
    RegisterPosition pos;
    pos.side = ini::GetPrivateProfileInt(prtinit::kCond2, kSide, 0, file);
    pos.row = ini::GetPrivateProfileInt(prtinit::kCond2, kRow, 0, file);
    pos.lastNo = ini::GetPrivateProfileInt(prtinit::kCond2, kLastNo, 0, file);
    return pos;
}

namespace
{

// The position in a file as a write read it under its lock.
RegisterPosition positionIn(const ini::ProfileView& file)
{
    RegisterPosition pos;
    pos.side = file.number(prtinit::kCond2, kSide, 0);
    pos.row = file.number(prtinit::kCond2, kRow, 0);
    pos.lastNo = file.number(prtinit::kCond2, kLastNo, 0);
    return pos;
}

} // namespace

// An unset side matches either side: {unset, 12, 340} equals {1, 12, 340}, while {0, 12, 340} and
// {1, 12, 340} differ.
bool RegisterPosition_Same(const RegisterPosition& a, const RegisterPosition& b)
{
    return a.row == b.row && a.lastNo == b.lastNo && (!a.side || !b.side || *a.side == *b.side);
}

PositionUpdate RegisterPosition_Update(
    const std::function<std::optional<RegisterPosition>(const RegisterPosition& stored)>& step,
    const std::function<bool()>& reached)
{
    const QString keeping = RegisterPosition_Path(), local = RegisterPosition_LocalPath();
    PositionUpdate out;
    // The first write's callback fills next and keys, and the second write's callback reads the
    // same keys by reference. The keeping file therefore has to stay ahead of the local one in the
    // list.
    std::optional<RegisterPosition> next;
    QList<ini::ProfileKey> keys;
    QList<ini::FileWrite> writes{{keeping,
                                  {},
                                  nullptr,
                                  {},
                                  [&](const ini::ProfileView& file) -> std::optional<QList<ini::ProfileKey>> {
                                      out.stored = positionIn(file);
                                      next = step(out.stored);
                                      if (!next)
                                          return std::nullopt;
                                      // An unset side adds no key, so the file keeps the side it
                                      // has.
                                      if (next->side)
                                          keys.append({prtinit::kCond2, kSide, QString::number(*next->side)});
                                      keys.append({prtinit::kCond2, kRow, QString::number(next->row)});
                                      keys.append({prtinit::kCond2, kLastNo, QString::number(next->lastNo)});
                                      return keys;
                                  }}};
    if (local != keeping)
        writes.append({local, {}, nullptr, [&] { return std::optional(keys); }});
    const ini::WriteReport r = ini::WriteFiles(writes, reached, ini::StepOrder::WhileSyncing);
    // Only a step that returned nothing counts as Moved. A write given up after the step chose a
    // position keeps the default result, Failed.
    if (!next && r.status == ini::WriteStatus::GivenUp) {
        out.result = PositionResult::Moved;
        return out;
    }
    if (!r.ok())
        return out;
    out.result = PositionResult::Written;
    // The missing side has to be taken over before out.stored is replaced: stored {1, 12, 340} and
    // next {unset, 13, 352} give {1, 13, 352}.
    if (!next->side)
        next->side = out.stored.side;
    out.stored = *next;
    SectionValues& v = prtIni().cond2;
    // One size check guards the three assignments, which holds only while kLastNumber is the
    // highest of the three indexes.
    if (v.I.size() > prtinit::c2::kLastNumber) {
        v.I[prtinit::c2::kLastSide] = next->side.value_or(0);
        v.I[prtinit::c2::kLastRow] = next->row;
        v.I[prtinit::c2::kLastNumber] = next->lastNo;
    }
    return out;
}

PositionUpdate RegisterPosition_Advance(const RegisterPosition& from, const RegisterPosition& to,
                                        const std::function<bool()>& reached)
{
    return RegisterPosition_Update(
        [&](const RegisterPosition& stored) -> std::optional<RegisterPosition> {
            // The comparison runs inside the update's callback, on the position the file holds at
            // that moment rather than on one read earlier.
            if (!RegisterPosition_Same(stored, from))
                return std::nullopt;
            return to;
        },
        reached);
}

bool RegisterPosition_Write(const RegisterPosition& pos)
{
    return RegisterPosition_Update([&](const RegisterPosition&) { return std::optional(pos); }).result ==
           PositionResult::Written;
}

} // namespace lm::settings
