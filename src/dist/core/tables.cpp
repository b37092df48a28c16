#include "dist/core/tables.h"

namespace tiz::dist {

Tables::Tables(Folder& folder)
    : pes(folder, "pes"), res(folder, "res"), zentr(folder, "zentr"), fider(folder, "fider"),
      fid04(folder, "fid04"), uch_fid(folder, "uch_fid"), uch_uzf(folder, "uch_uzf"),
      uch_04(folder, "uch_04"), uch_u04(folder, "uch_u04"), kat_lin(folder, "kat_lin"),
      kat_tran(folder, "kat_tran"), tip_gr(folder, "tip_gr"), comm_inf(folder, "comm_inf"),
      poten(folder, "poten"), arx_pot(folder, "arx_pot"), arx_zp(folder, "arx_zp"),
      err_inf(folder, "err_inf"), save_err(folder, "save_err"), grafmemo(folder, "grafmemo"),
      buffu(folder, "buffu"), buffv(folder, "buffv"), buf4u(folder, "buf4u"), buf4v(folder, "buf4v") {}

} // namespace tiz::dist
