/*
 * Gives a record's columns a descriptor typed by the record, so descriptors of different records
 * stay distinct types.
 */
#pragma once
namespace lm
{
template <class Rec> struct Field {
    int size = 0;
};
template <class Rec> Field<Rec> field(const char* column);
} // namespace lm
