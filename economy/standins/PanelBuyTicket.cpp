/*
 * Puts the ticket count into the recorded text, so 2 gives "ShowRecieveTicket(2)".
 */
#include "economy/standins/PanelBuyTicket.h"

#include "engine/core/GameObject.h"
#include "modes/standins/StandInCalls.h"

void PanelBuyTicket::ShowRecieveTicket(int count) {
    RecordStandInCall(calls, gameObject->name, "ShowRecieveTicket(" + std::to_string(count) + ")");
}
