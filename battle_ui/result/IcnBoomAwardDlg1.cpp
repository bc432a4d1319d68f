#include "battle_ui/result/IcnBoomAwardDlg1.h"
