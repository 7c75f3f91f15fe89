// The save's room checks as the user meets them: what each check of a room list found is asked or
// told here, with the texts and in the order the save always had. Each answers whether the save
// stops there.
#pragma once

namespace dudodu {

class TBookingContext;
class TCLASSROOMList;

// Another offering in the room at one of the list's slots: asked once per such slot whether it is a
// combined class; No stops the save.
bool RoomSharingStops(const TCLASSROOMList& list, int subjectGroup, int year, int semester,
                      TBookingContext& context);
// A room too small for the enrolment limit is told, and stops the save.
bool RoomCapacityStops(const TCLASSROOMList& list, TBookingContext& context);
// The teachers teaching elsewhere at these slots are listed with the question whether to save
// anyway; No stops the save.
bool TeacherTimesStop(const TCLASSROOMList& list, TBookingContext& context);
// Others' rentals of the room are told and stop the save; the curriculum office may save over
// rentals that all fall on one date, which the booking then leaves out.
bool RentalConflictStops(const TCLASSROOMList& list, TBookingContext& context);

} // namespace dudodu
