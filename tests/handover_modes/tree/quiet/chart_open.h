/*
 * Types the chart's opening mode as an enum, All by default; the words "int mode" occur only
 * inside a string literal.
 */
#pragma once
enum class ChartMode { All, Inspection };
struct ChartOpen {
    ChartMode mode = ChartMode::All;
    const char* said = "int mode";
};
