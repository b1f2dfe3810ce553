// PiecewiseFigureServices: the table the figure layer fills in.
#include "PiecewiseFigureServices.h"

MPiecewiseFigureServices& PiecewiseFigureServices()
{
    static MPiecewiseFigureServices services;
    return services;
}
