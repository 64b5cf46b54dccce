/*
 * Stores each upload in order, then shows the stored copy to the listener.
 */
#include "core/hub/PendingServerSender.h"

void PendingServerSender::Send(const std::string& path, const std::string& body) {
    uploads_.push_back({path, body});
    if (listener_) listener_(uploads_.back());
}
