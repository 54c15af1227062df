#pragma once
// What the exhaust-regulation choice offers: the regulation rows of the relation settings by name, the
// fuels each row allows, and the registration of a model code's identification symbol in a row, so
// the next analysis of that symbol finds the row by itself.

#include "vehicle/model_rules.h"

#include <QString>
#include <QVector>

namespace lm
{

struct RegulationRow {
    int row = 0;        // 1..12
    int engineKind = 0; // the engine-kind code the row stands for
    QString name;       // the engine kind's name from the code list, else "排ｶﾞｽ規制<row>"
};

// The exhaust-gas relation of the settings now loaded (SYSINIT.ini [排ｶﾞｽ関連付け]), as the model-code
// analysis and the fuel checks read it: a row whose symbols are "(none)" has none.
ExhaustRelation ExhaustRelation_Loaded();

// The twelve rows in order.
QVector<RegulationRow> Regulation_Rows();

struct FuelOption {
    int code = 0; // fuel-kind code 0..5
    QString name;
};

// The fuels the row (1..12) allows in the relation settings now loaded, in column order.
QVector<FuelOption> Regulation_Fuels(int row);

// The identification symbol of a model code (trimmed, half-width, upper case, the part before its first
// "-"); empty when the code has no hyphen or the symbol could not be one item of a symbol list.
QString Regulation_Symbol(const QString& modelCode);

// Adds the model code's symbol to the symbol list of the row in SYSINIT.ini of the data folder (nothing
// when the list holds it already). False when there is no symbol to add or no data folder.
bool Regulation_RegisterSymbol(int row, const QString& modelCode);

} // namespace lm
