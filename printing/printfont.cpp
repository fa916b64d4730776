#include "printfont.h"
