#pragma once
// Names of the record-book item lists (NewITM*.tbl in the data folder) as each reader chooses them, and
// the lookup of a list file. The program spells the lists' base names with different letter case in
// different places (NewITM0(新), NewItm0(新)); they name the same files, so a list is found without
// regard to letter case.

#include <QString>

namespace lm::settings
{

// The list whose lines the print settings count for a use (1 乗用, 2 貨物, 3 事業用, 4 トレーラー), by
// record-book edition and layout: the 2007, 2018 and 2021 lists, their (大阪) variants on layout 15, and
// NewITM0(新) to NewITM2(新) for the older editions.
QString itemListName(int use, int kirokuboVersion, int kirokuboKind);

// The list of a record-book category (0 乗用, 1 貨物, 2 事業用, 3 二輪, 4 トレーラー) and edition as the
// shipped set names it: "NewITM(二輪)(2018)", "NewITM(乗用)(大阪)(2021)" on layout 15, "NewITM3(新)" for
// the older editions; empty for a trailer of an older edition or a category outside 0 to 4.
QString styleItemListName(int category, int kirokuboVersion, int kirokuboKind);

// The list whose marks the measuring-key and older-family service screens read by item name, for a
// record-book category (0 乗用, 1 貨物, 2 事業用): "NewITM(貨物)(大阪)(2007)" on layout 15, else
// "NewITM1(新)"; empty for any other category.
QString itemMarkListName(int category, int kirokuboKind);

// The list a record book's mark column prints from, by record-book kind (0 乗用, 1 貨物, 2 事業用, 3 二輪,
// 4 トレーラー), edition and layout: "NewITM(貨物)(2018).tbl", the (大阪) list on layout 15, and the 2007
// list for every edition other than 3 and 4 (so an old edition's marks still print against an item list).
// Empty for a kind outside 0 to 4. Found through itemListPath, without regard to letter case.
QString bookMarkListFile(int kind, int kirokuboVersion, int kirokuboKind);

// The list the work-instruction sheet reads its marks' items from, by record-book kind (0 乗用 … 4
// トレーラー) and edition: the 2007, 2018 and 2021 lists, NewItm0(新) to NewItm2(新) for the older editions
// (found without regard to letter case); empty for a two-wheeler or trailer of an older edition and for a
// kind outside 0 to 4.
QString instructionItemListName(int kind, int kirokuboVersion);

// The path of a list file in a folder: the file of that name when it exists, else the one whose name
// differs only in letter case, else the name as given (so a missing list is reported under its name).
// `fileName` carries its extension (".tbl").
QString itemListPath(const QString& folder, const QString& fileName);

} // namespace lm::settings
