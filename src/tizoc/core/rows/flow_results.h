#pragma once

#include "platform/tables/columns.h"

#include <QString>

namespace tiz::tizoc {

/// One end of a branch after a power flow: a row of `potoki`.
struct BranchEndFlow {
    int n_uzl = 0;      ///< node at this end
    int nvk = 0;        ///< node at the other end
    QString namev;      ///< name of the node at the other end
    int npl = 0;        ///< branch id
    double potok_p = 0; ///< active power that leaves this node into the branch, MW
    double potok_q = 0; ///< reactive power that leaves this node into the branch, Mvar
    double pot_p = 0;   ///< active load losses of the branch, kW
    double pot_q = 0;   ///< reactive load losses of the branch, kvar
    double gen_p = 0;   ///< shunt term G·U² of this end, kW
    double gen_q = 0;   ///< shunt term B·U² of this end, kvar
    double tok = 0;     ///< current, A
    double d_u = 0;     ///< voltage drop, %

    void declare(Columns& list) const;
};

/// Power losses and balance of one district in one voltage class: a row of `poteri`.
/// Active figures are in MW, reactive ones in Mvar.
struct PowerLosses {
    int n_podr = 0;     ///< district 1..999, 1000 the whole network, 1001 the inflow
    int n_unom = 0;     ///< class 0..7 (35..750 kV), 8 the extra losses, 9 the inflow
    QString nazv;       ///< caption
    int nom_ras = 0;    ///< number of the method that ran the power flow
    double pot_ppl = 0; ///< line losses caused by active flows
    double pot_pql = 0; ///< line losses caused by reactive flows
    double pot_ppt = 0; ///< transformer losses caused by active flows
    double pot_pqt = 0; ///< transformer losses caused by reactive flows
    double pot_pxx = 0; ///< active no-load losses
    double pot_piz = 0; ///< insulation losses
    double pot_ql = 0;  ///< reactive losses of lines
    double pot_qt = 0;  ///< reactive losses of transformers
    double pot_qxx = 0; ///< reactive no-load losses
    double gen_ql = 0;  ///< charging power of lines
    double pot_kor = 0; ///< corona losses
    double p_per = 0;   ///< active outflow to other networks
    double q_per = 0;   ///< reactive outflow
    double p_nag = 0;   ///< active loads
    double q_nag = 0;   ///< reactive loads
    double p_gen = 0;   ///< active generation
    double q_gen = 0;   ///< reactive generation
    double dp_bal = 0;  ///< active load losses of the branches flagged `spot`
    double dq_bal = 0;  ///< their reactive load losses
    double otp_bal = 0; ///< active supply through the branches flagged `sotp`
    double otq_bal = 0; ///< their reactive supply
    double xxp_bal = 0; ///< active shunt power of the branches flagged `spot`
    double xxq_bal = 0; ///< their reactive shunt power

    void declare(Columns& list) const;
};

/// One line of the log of a power flow or of a check: a row of `err_tab`.
struct LogLine {
    static constexpr int width = 160;

    QString name; ///< the text

    void declare(Columns& list) const;
};

} // namespace tiz::tizoc
