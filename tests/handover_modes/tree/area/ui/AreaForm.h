/*
 * Carries the opening mode as a plain int, 0 unless set.
 */
#pragma once
struct AreaOpen {
    int mode = 0;
};
