#pragma once
// 印字環境-重量税・自賠責・ＳＫ関連 as plain values: the weight-tax slip, the compulsory-insurance
// application with its tally and the e-JiBAi link, the diagnosis sheet with the maintenance schedule and
// the direct mail; the fill from memory, the rules of the choices, and the keys 登録 writes.

#include "platform/ini/ini_file.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::setup
{

struct PrtTaxSnapshot {
    // 重量税: values as the controls hold them ("1"/"0" for a check box, the chosen code of a group or
    // list, "" for none).
    QString juryoLines; // CR LF separated
    QString keiPaper, region, bureau, trailerTax, zeroTax, toolUrl;
    bool keiPaperEnabled = true, regionEnabled = true;
    std::array<double, 4> pos7{}; // FormPos 8-11
    // 自賠責保険
    QString regNo, jaOnly, jaShared, jaFirst, jaNo, jaName, contractor, orderNo, tally, feeKind;
    bool jaFirstEnabled = true, jaTextEnabled = true;
    QString link, linkTag = QStringLiteral("0"), returnDir;
    bool linkFrameEnabled = true, linkEnabled = true, returnDirEnabled = true;
    QString linkTip;               // the frame's tool tip without the launcher
    std::array<double, 4> pos11{}; // FormPos 14, 15, 24, 25
    // サクレム: diagnosis sheet and schedule
    QString formatItems; // item list of the format group
    QString format, usage, limit, stdForm;
    bool formatEnabled = true, usageEnabled = true, limitEnabled = true;
    bool styleEnabled = true, diagEnabled = true, schedEnabled = true;
    QString diagLayout, diagTag = QStringLiteral("愛車診断");
    bool diagPanelEnabled = true;
    QString companyPrint = QStringLiteral("0");
    bool companyPrintEnabled = false;
    // サクレム: direct mail
    QString front, back, honorificOn, honorific, paperType, dmLines;
    bool honorificEnabled = true, paperTypeEnabled = true;
    std::array<double, 10> pos12{}; // FormPos 16, 17, 18, 19, 22, 23, 40, 41, 30, 31
    // As shown at the fill: a change of these rewrites the two paper sizes.
    std::array<int, 4> initialChoices{}; // format, usage, limit, standard form
    std::array<QString, 3> initialLayouts;
};

// What the rules read besides the snapshot.
struct PrtTaxContext {
    int bureau = -1;          // the workshop's transport-bureau region (JurisdictionBureau)
    bool launcher = false;    // the e-JIBAI launcher is in the program folder
    bool oldFamilyDb = false; // the older-family database exists
    bool dosLayouts = false;  // the layout folder holds a "DOS愛車診断*.txt"
    std::function<bool(const QString& layout)> layoutExists; // a layout file of that name
    static PrtTaxContext current();
};

// The controls' values from the print settings in memory, with the rules the fill's assignments raise. An
// unset slip region takes the bureau region, in memory too.
PrtTaxSnapshot PrtTax_Fill(const PrtTaxContext& c);

// The region list changed: the bureau tick follows, and the one-slip choice exists only for 中部.
void PrtTax_RegionRule(PrtTaxSnapshot& s, const PrtTaxContext& c);
// "管轄陸運局" ticked or unticked: a ticked one locks the region list (an empty one takes the bureau).
void PrtTax_BureauRule(PrtTaxSnapshot& s, const PrtTaxContext& c);
// A JA choice changed (element 0 JA限定, 1 JA併用, 6 JA優先).
void PrtTax_JaRule(PrtTaxSnapshot& s, const PrtTaxContext& c, int element);
// The e-JiBAi choice changed: at most one of its two items stays ticked, the one ticked last.
void PrtTax_LinkRule(PrtTaxSnapshot& s);
// A diagnosis or direct-mail choice changed (element 0 format, 1 usage, 2 limit, 3 standard form,
// 4 honorific); the choices it sets run their own rules.
void PrtTax_SindanRule(PrtTaxSnapshot& s, int element);
// A layout chosen for the diagnosis panel (0), the DM front (1) or the DM back (2).
void PrtTax_LayoutChosen(PrtTaxSnapshot& s, const PrtTaxContext& c, int panel, const QString& layout);

// Every key 登録 writes to PRTINIT.ini in order: [印字条件4], [印字位置], then the paper sizes of the
// diagnosis sheet and the direct mail in both paper sections when the format choices or the layouts
// differ from the fill. `nt`: an NT-family system.
QList<ini::ProfileKey> PrtTax_Keys(const PrtTaxSnapshot& s, bool nt);
// 登録: the keys in one batch, the return folder and the reload. False when the file could not be written
// (reported; the screen stays open).
bool PrtTax_Register(const PrtTaxSnapshot& s, ini::Baseline* opened = nullptr);
// The e-JIBAI menus and their separator, which a registration shows while a link is set and its launcher
// is here (PrtTax_EJibaiMenusShown), and hides otherwise.
inline const QStringList kEJibaiMenus = {QStringLiteral("mnuMst_K1"), QStringLiteral("mnuMst_K2"),
                                         QStringLiteral("mnuPrint_N"), QStringLiteral("mnuPrintSepa4")};
bool PrtTax_EJibaiMenusShown();

inline const QString kPrtTaxTitle = QStringLiteral("印字環境-重量税・自賠責・ＳＫ関連");

} // namespace lm::setup
