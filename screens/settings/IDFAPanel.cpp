#include "screens/settings/IDFAPanel.h"
