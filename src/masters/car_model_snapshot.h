#pragma once
// The car-model master screen as plain values: every entry field by its control name and index (text,
// Tag, enabled state and back colour), the choices, the key panels, the number-and-condition panel, the
// list's state and the working values the field rules share (shape kind, unit, exhaust and fuel codes).
// CarMstForm copies its widgets into a snapshot and back; the list, the field rules, the row display, the
// save and the bulk operations work on the snapshot, so they run without widgets.

#include "vehicle/model_rules.h"

#include "base/screen_request.h"
#include <QPoint>
#include <QSet>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <map>
#include <optional>

namespace lm::masters
{

// The back colours the rules give the entry controls.
enum class CmBack {
    White,      // a field that applies
    ButtonFace, // a field that does not apply
    Window,     // the special-case criteria while they apply (the system window colour)
    Grey,       // fuel and exhaust under the kW unit, RGB(224,224,224)
    Focus,      // the control that has the focus, RGB(0,255,255)
    CarName,    // the car-name field after a focus reset, RGB(255,255,192)
};

// A text entry field; a code field keeps the chosen entry's line in its Tag (code in characters 1 to 5,
// the entry's number in 6 to 8) and the list kind it was last set from.
struct CmText {
    QString Text;
    QString Tag;
    QString Kind;
    bool Enabled = true;
    CmBack Back = CmBack::White;
    QString ToolTip;
};

// A number entry field.
struct CmNumber {
    double Value = 0;
    bool Enabled = true;
    bool Visible = true;
    CmBack Back = CmBack::White;
};

// A side-slip direction list (CSComboBox1(2) and (3)): 0 none, 1 イン, 2 アウト.
struct CmDirection {
    int Code = 0;
    bool Enabled = true;
    CmBack Back = CmBack::Window;
};

// The entry controls and what stands around them.
struct CmFields {
    std::array<CmText, 15> imText1;         // 1 to 14
    CmText imText2;                         // capacity formula
    std::array<CmNumber, 28> ImNumber1;     // 0 to 27
    std::array<CmDirection, 4> CSComboBox1; // 2 and 3 (0 and 1 are the list choices, kept in CmState)
    std::array<QString, 2> SSPanel1;        // type designation and classification number of the shown model
    int LvChoice1 = -1;                     // displacement unit: -1 none, 0 L, 1 kW
    bool LvChoice1Enabled = true;
    CmBack LvChoice1Back = CmBack::ButtonFace;
    int LvCheck1 = 0; // side-slip special case, 1 ticked
    QString LvCheck1Tag;
    bool LvCheck1Enabled = true;
    bool LvCheck1Visible = true;
    int iCheck2 = 0; // 4WS
    // Labels the rules enable with their fields, by index; tooltips of the headlamp count.
    std::array<bool, 47> Label1Enabled{};
    QString Label1_21ToolTip;
    // The panel Picture2: its inputs, whether the classification input shows, the AND/OR choice.
    std::array<QString, 5> ImText3;
    bool ImText3_1Visible = true;
    int SSOption3 = 0; // 0 いずれかを満たすもの (" OR "), 1 全てを満たすもの (" AND ")
    CmFields();
};

// The list of the chosen car-name database: what it selects and how it is shown.
struct CmListQuery {
    QString where; // SQL after "FROM M車種" (bound values in params), empty for all rows
    QVariantList params;
    int range = 0;              // range choice of the query
    bool condition = false;     // a condition search
    int conditionCount = 0;     // conditions of a condition search
    bool byDesignation = false; // holds the type-designation condition
    bool byModel = false;       // holds the 車両型式 condition
};

// The model the row display last showed, kept for its save: the save writes only the columns the clerk
// changed since (the save's columns as the fields showed them) and refuses when another workstation changed
// one of them meanwhile (the row as it was stored then).
struct CmOpened {
    QString carName;
    qint64 rowid = 0;
    QVector<std::pair<QString, QVariant>> shown;  // the save's columns as the fields showed them (a code
                                                  // field without its code: Null)
    QVector<std::pair<QString, QVariant>> stored; // the save's columns as stored
    bool wheelbaseRead = false;                   // the display read the wheelbase master
    double wheelbase = 0;                         // ImNumber1(11) as shown
    QString wheelbaseModel, wheelbaseCar;         // the wheelbase's key fields (型式, 車名) as shown
};

// The screen's working values.
struct CmState {
    QString CarName;      // the chosen car-name database (CSComboBox1(0))
    QStringList CarNames; // the names offered
    int Range = 0;        // CSComboBox1(1)
    bool FirstActivate = true;
    int SearchMode = 0; // 0 none, 1 condition search, 2 number search
    QString SearchJoin = QStringLiteral(" OR ");
    CmListQuery ListSql;
    int ListCount = 0;
    QString PendingTypeNo;          // the type designation of an accepted add, until a row is shown
    std::optional<CmOpened> Opened; // the model shown by the row display; none after an add's key
    bool DisplayHold = false;
    bool FillingFields = false;
    int ShapeKind = 0;
    int KwMode = 0;
    QStringList ExhaustCandidates{QStringLiteral("00009")};
    int KatashikiState = 1;
    QString ExhaustCode = QStringLiteral("00009");
    QString FuelCode = QStringLiteral("00009");
    // The row display asks for the regulation of a model code no list holds once per model (database,
    // row and model code) while the screen is open, and not at all for the row the opening shows.
    bool Opening = false;
    QSet<QString> RegulationAsked;
    bool RegulationQuiet = false; // the model-code analysis asks nothing while set
};

// The controls of the car-model master screen that its rules give the focus, as the screen names them.
enum class CmControl { imText1, imText2, ImText3, ImNumber1, SSCommand1, SSCommand3, LvChoice1, TDBGrid1 };
inline constexpr ControlArrayNames<8> kCmControlNames{{
    {"imText1"},
    {"imText2", true},
    {"ImText3"},
    {"ImNumber1"},
    {"SSCommand1"},
    {"SSCommand3"},
    {"LvChoice1", true},
    {"TDBGrid1", true},
}};
inline ControlArrayName ControlArray_Name(CmControl a)
{
    return kCmControlNames[size_t(a)];
}
using CmField = Control<CmControl>;

// What the screen shows around the fields: frames, buttons, status panel, panel and list captions.
struct CmView {
    bool Frame1Enabled = true; // SSFrame1(1), the entry frame
    bool Frame2Enabled = true; // SSFrame1(2), the list frame
    QString ListTitle = QStringLiteral("【 一覧 】");
    QString CountText;
    std::array<bool, 6> SSCommand1Enabled{true, true, true, true, true, false};
    bool SSCommand4Visible = false;
    QString Status;         // Label2: the status panel shows while it is not empty
    bool StatusRed = false; // the duplicate-check refusal turns the panel red
    bool PanelVisible = false;
    QString PanelTag;             // "追加" or "検索"
    std::optional<CmField> Focus; // the control to take the focus
    bool KeyCancelled = false;
};

struct CmSnapshot {
    CmFields f;
    CmState s;
    CmView v;
};

// The settings the screen reads, and the services it calls (replaced by tests).
struct CmEnv {
    std::array<double, 2> SideSlipLimit{5.0, 5.0};
    int HeadlampOneSide = 1;
    int BrakeUnitCount = 0;
    int KirokuboVersion = 2;
    ExhaustRelation relation;

    // The code list of a field under it: the entry taken, or nothing when cancelled.
    struct CodePick {
        QString codeText;
        QString name;
    };
    std::function<std::optional<CodePick>(int index, const QString& title, const QString& kind, int code,
                                          const QVector<QVariant>& filters)>
        codeList;
    // The choice for a model code whose symbol no list holds (CodeList_Show2): the fuel and the exhaust
    // regulation ("00009" when not chosen), the electric mark, and whether both were chosen.
    struct RegulationPick {
        bool chosen = false;
        QString fuel = QStringLiteral("00009");
        QString exhaust = QStringLiteral("00009");
        bool electric = false;
    };
    std::function<RegulationPick(const QString& model, const QString& fuel)> regulationChoice;
    std::function<void(double seconds)> wait;

    // The entries of a code-list kind, read once per screen.
    QVector<std::pair<QString, QString>> entriesOf(const QString& kind) const;
    mutable std::map<QString, QVector<std::pair<QString, QString>>> entryCache;
};

// The name of the 該当なし database.
inline const QString kCmNoDesignation = QStringLiteral("該当なし");

} // namespace lm::masters
