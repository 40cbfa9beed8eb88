// Writable data planted for the check of the core's symbols, which must name
// both: a table without const and a function's static.
int plantedTable[] = {1, 2, 3};

int PlantedCount() {
    static int plantedCount = 0;
    return ++plantedCount + plantedTable[0];
}
