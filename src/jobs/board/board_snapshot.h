#pragma once
// What the progress board knows between its events, as plain values: the rows it shows, its settings and
// the grid's layout, the sort and display words, the selected work item and row, the job it returns to,
// and the counts of its timers. The screen keeps one and hands it to the rules and commands.

#include "jobs/board/board_grid.h"
#include "jobs/board/board_layout.h"
#include "jobs/board/board_settings.h"

#include <QString>
#include <optional>

namespace lm::jobs
{

struct BoardSnapshot {
    BoardTable table;
    BoardSettings settings;
    GridLayout layout = GridLayout::design();
    int SortType = 0, SortSeq = 0, DispType = 0;

    bool BoardFirstActivate = true;
    bool firstMailFetch = false; // the first activation fetches the mail once the board is built
    bool StickerUnconfirmed = false, StickerAskArmed = true;
    QStringList StickerJobs; // the jobs of the last load whose sticker is unconfirmed
    int SelWorkItem = 0, PrevWorkItem = 0;
    int BoardSelRow = 0;
    QString returnTo;              // the job to select once the first load has read the rows
    std::optional<OssCommand> oss; // the one-stop-service program to start once the board has loaded
    bool jobRemembered = false;    // hidden for a work screen: the job it showed is remembered already
    int RefreshTicks = 1, MailTicks = 1;
    QString FlagToolDir;
    int refreshCount = 0; // activations so far
    int lastTakenIn = 0;  // the files the last line poll took in
    // The row the grid stands on when its rows are shown again after a delete (-1: it keeps its place).
    std::optional<int> standOn;
};

} // namespace lm::jobs
