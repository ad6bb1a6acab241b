#include "book/model/PLXDevice.h"
