#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"

// The reminder table, made in the editor: table day i is list_NotificationDays[i].

struct NotificationTime {
    // Table day 0 of the first start: hours from now. Everywhere else: the hour of the day, 0 to 23.
    int timePush = 0;
    // One index picks both texts, so there are at least as many titles as texts.
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfor;
    ENGINE_RECORD(timePush, list_Title, list_StrInfor);
};

struct NotificationDay {
    int id = 0;  // the base of this day's notification ids
    std::vector<NotificationTime> list_Times;
    ENGINE_RECORD(id, list_Times);
};

struct NotificationData {
    std::vector<NotificationDay> list_NotificationDays;
    ENGINE_RECORD(list_NotificationDays);
};
