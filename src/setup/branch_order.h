#pragma once
// The order in which the branch names of M支局名 (各種マスター.mdb) are offered: the branches of the
// workshop's jurisdiction first, prefix by prefix, then the used-vehicle entry, then every other branch,
// each group in code order. The registration of 動作環境 puts it back when a jurisdiction is first set or,
// after a question, when it changed.

#include <QString>
#include <QStringList>

namespace lm::setup
{

// The two-digit code prefixes of a jurisdiction ("0"-"9"), in order; empty for any other code.
QStringList BranchRegion_Prefixes(const QString& jurisdiction);

// The registration step: renumbers without a question when no jurisdiction was stored before
// (`stored` -1), else asks when it changed and 優先順位無効 of SYSINIT.ini is 0.
void BranchOrder_Step(const QString& chosen, int stored, bool changed, const QString& sysIniFile);

// Renumbers 優先度 of every row for the jurisdiction in one deny-write transaction; a failure rolls
// every row back and is reported. False when nothing was renumbered.
bool BranchPriority_Renumber(const QString& jurisdiction);

} // namespace lm::setup
