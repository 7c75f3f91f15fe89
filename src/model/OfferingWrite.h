// What the insert and the update of an offering read of the main window besides the record, and the
// record turned into the values its batches write.
#pragma once

#include "model/ClassRoomList.h"
#include "model/OfferingBatches.h"

namespace dudodu {

class TRULE_SUBJECT;

// The main window implements it; tests script it. Texts are those of the controls named.
class OfferingWriteContext : public TBookingContext {
  public:
    virtual bool TermSelected() const = 0;            // cbTERM has a selection
    virtual QString TermIdText() const = 0;           // cbTerm_id
    virtual QString SuiText() const = 0;              // cbsui
    virtual int ClassScheduleIndex() const = 0;       // rgClassSchedule; -1 while no kind is chosen
    virtual QStringList FeaturedItems() const = 0;    // ListBox2
    virtual QStringList FeaturedSubItems() const = 0; // ListBox3
};

// The record's values, lists and the window's choices as the batches write them. Rent numbers and
// the rental window are left for the caller; a slot or teacher number that is not an integer is
// refused with TAppError, since it would go into the batch unquoted.
OfferingWrite OfferingWriteOf(const TRULE_SUBJECT& record, OfferingWriteContext& context);

// How many rent numbers the batch needs: one per run of every named room, when it books rentals.
int RentRunCount(const OfferingWrite& offering);

// Reads the rental window's two dates; TAppError naming the text when one cannot be read.
void CheckRentalWindow(const OfferingWrite& offering);

} // namespace dudodu
