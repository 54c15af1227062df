#pragma once
#include "c/d/w.h"
