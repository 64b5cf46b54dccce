#pragma once

namespace UICanvas::PickAvatar {

struct DataCell {
    int idAvatar = 0;  // index into the hub's avatar sprites
};

}  // namespace UICanvas::PickAvatar
