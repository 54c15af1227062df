// The tree's job tables: a register row is owned whole by its save (no field list).
template <> struct JobRow<IndexRec> {
    static fields::FieldList<IndexRec> fields() { return Index_Fields(); }
    static DbResult access(int mode, IndexRec& r, int& m) { return Index_Access(mode, r, m); }
};
template <> struct JobRow<DaichoRec> {
    static DbResult access(int mode, DaichoRec& r, int& m) { return Daicho_Access(mode, r, m); }
};
