// The accessors of the tree's tables: their first argument is the mode.
DbResult Index_Access(int mode, IndexRec& rec, int& m);
DbResult Sharyo_Access(int mode, SharyoRec& rec, int& m);
DbResult Sagyo_Access(int mode, SagyoRec& rec, int& m);
DbResult SetMaster_Access(int mode, SetRec& rec, int& m);
DbResult Yoyaku_Access(int mode, YoyakuRec& rec, int& m);
DbResult Vehicle_Access(VehicleTable table, const VehicleCall& call, int& m);
