#pragma once

#include "events/EventPrefsAttribute.h"

/// The coins in the piggy bank. They are the `progressPoint` of its running event, and outlive it: a bank whose event
/// ends or is switched off keeps them aside, saved, for a purchase of it that the game has not heard of yet, and the
/// next bank to run takes them in.
namespace Lumo::PiggyBankSavings
{

/// Those of the running bank, or, while none runs, those kept aside.
int Held();
/// The bank's event is over: its coins are kept aside.
void KeepAside(EventPrefsAttribute& bank);
/// A bank that runs takes in what was kept aside.
void TakeIn(EventPrefsAttribute& bank);
/// Moves that many coins into the purse, and takes as many out of the bank; saved in one write.
void Pay(int coins);

} // namespace Lumo::PiggyBankSavings
