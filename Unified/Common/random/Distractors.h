// Distractors: wrong answers of the analysis questions made from the true answer and a seed (the choice
// loops start at 301 and add 1 per attempt; 301 is the first attempt).
#pragma once

class MMathList;
class MSolutionSet;

// Adds to out the values of trueSet scaled by the seed's factor, or the seed's single value when trueSet
// is empty; seed 301 adds nothing. out is not cleared.
void DistractorSolutionSet(MSolutionSet trueSet, int seed, MSolutionSet* out);

// Seed 301 exchanges the true lists; otherwise a single true interval is split at the seed's value, and
// any other answer has its finite ends scaled (the lists exchanged for an even seed). Steps after 301
// append to the output lists.
void DistractorIntervalLists(MMathList* trueA, MMathList* trueB, MMathList* outA, MMathList* outB, int seed);
