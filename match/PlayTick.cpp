#include "PlayTick.h"
