#pragma once

#include <vector>

#include "search_member.h"

// The members of the search window family, one per register. A register adds its member here:
// a function returning its table (see search_member.h for the format), defined in a file of its
// own in this folder, and listed in all() (search_members.cpp) so the table checks cover it.
namespace searchmembers {

// Every member, for the checks that each names only fields its layout has.
std::vector<const search::SearchMember*> all();

// TfrmTrovaAllievi: the student register "Allievi.pro". Its own tag "allievi" loads the card; the
// case card ("pratica") and the schedule card ("scadenzario") copy a student's data with it.
const search::SearchMember& students();

// TfrmTrovaIstruttori: the staff register "Dipendenti.pro". Its own tag "istruttori" loads the
// card; the student, course, vehicle and schedule cards copy a staff member's name with it.
const search::SearchMember& staff();

// TfrmTrovaAttrezzature: the equipment inventory "Attrezzature.pro". Its own tag "attrezzature"
// loads the card; its line is also the line of the equipment's revision summaries.
const search::SearchMember& equipment();
// TfrmTrovaFlotta: the vehicle register "Flotta_Automezzi.pro". Its own tag "flotta" loads the
// card; the schedule card ("scadenzario") copies a vehicle's kind, make and model, and plate.
const search::SearchMember& fleet();
// TfrmTrovaProtocollo: the year's protocol archive named in the protocol card's lblFile. Its own
// tag "protocollo" loads the card.
const search::SearchMember& protocol();
// TfrmTrovaScadenzario: the year's schedule archive named in the schedule card's lblFile. Its own
// tag "Scadenzario" (with a capital S) loads the card; its line is also the line of the
// schedule's lists of payments and appointments.
const search::SearchMember& schedule();

// TfrmTrovaCorsi: the course register "Corsi.pro". Its own tag "corsi" loads the card; the student
// card ("allievi") copies a course's code, type, head of teaching and dates with it.
const search::SearchMember& courses();

// TfrmTrovaPratica: the case archive "Pratiche.pro". Its own tag "pratica" loads the card; its
// line is also the line of the urgent cases list.
const search::SearchMember& cases();

}  // namespace searchmembers
